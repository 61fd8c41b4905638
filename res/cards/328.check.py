from cardcheck import *

# x real as on the card, and complex as well: the three identities hold for every x.
same("e^(ix) = cos x + i sin x", "exp(I*x)", "cos(x) + I*sin(x)", x=(-10, 10))
same("cos x = (e^(ix) + e^(−ix))/2", "cos(x)", "(exp(I*x) + exp(-I*x))/2", x=(-10, 10))
same("sin x = (e^(ix) − e^(−ix))/(2i)", "sin(x)", "(exp(I*x) - exp(-I*x))/(2*I)", x=(-10, 10))
same("e^(ix) = cos x + i sin x (x complex)", "exp(I*(x + I*y))", "cos(x + I*y) + I*sin(x + I*y)",
     x=(-5, 5), y=(-3, 3))
