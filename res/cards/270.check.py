from cardcheck import *

# x in (−π, π), where u = tg(x/2) is defined and x = 2 arctg u.
same("sin x = 2u/(1 + u²), u = tg(x/2)", "sin(x)", "2*tan(x/2)/(1 + tan(x/2)**2)", x=(-3.1, 3.1))
same("cos x = (1 − u²)/(1 + u²), u = tg(x/2)", "cos(x)", "(1 - tan(x/2)**2)/(1 + tan(x/2)**2)",
     x=(-3.1, 3.1))
derivative("dx = 2du/(1 + u²)", "2*atan(u)", "2/(1 + u**2)", var="u", u=(-50, 50))
