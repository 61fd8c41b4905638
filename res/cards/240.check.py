from cardcheck import *

# By slices: discs of radius √(R² − x²); by rings: at the polar angle t, a ring
# of radius R sin t and width R dt.
integral("V = (4/3)πR³", "pi*(R**2 - x**2)", "-R", "R", "4*pi*R**3/3", R=(0.1, 5))
integral("S = 4πR²", "2*pi*R*sin(t)*R", "0", "pi", "4*pi*R**2", var='t', R=(0.1, 5))
