from cardcheck import *


def defined(a):
    """tan α, tan 2α finite, and 1 + cos 2α, sin 2α not zero."""
    return abs(mpmath.cos(a)) > 0.05 and abs(mpmath.sin(2 * a)) > 0.05 and abs(mpmath.cos(2 * a)) > 0.05


A = dict(a=(-7, 7))
T = dict(where=defined, a=(-7, 7))
same("sin 2α = 2 sin α cos α", "sin(2*a)", "2*sin(a)*cos(a)", **A)
same("2 sin α cos α = 2 tan α/(1 + tan²α)", "2*sin(a)*cos(a)", "2*tan(a)/(1 + tan(a)**2)", **T)
same("tan 2α = 2 tan α/(1 − tan²α)", "tan(2*a)", "2*tan(a)/(1 - tan(a)**2)", **T)
same("cos 2α = cos²α − sin²α", "cos(2*a)", "cos(a)**2 - sin(a)**2", **A)
same("cos²α − sin²α = 2cos²α − 1", "cos(a)**2 - sin(a)**2", "2*cos(a)**2 - 1", **A)
same("2cos²α − 1 = 1 − 2sin²α", "2*cos(a)**2 - 1", "1 - 2*sin(a)**2", **A)
same("1 − 2sin²α = (1 − tan²α)/(1 + tan²α)", "1 - 2*sin(a)**2", "(1 - tan(a)**2)/(1 + tan(a)**2)", **T)
same("sin²α = (1 − cos 2α)/2", "sin(a)**2", "(1 - cos(2*a))/2", **A)
same("cos²α = (1 + cos 2α)/2", "cos(a)**2", "(1 + cos(2*a))/2", **A)
same("tan α = sin 2α/(1 + cos 2α)", "tan(a)", "sin(2*a)/(1 + cos(2*a))", **T)
same("sin 2α/(1 + cos 2α) = (1 − cos 2α)/sin 2α", "sin(2*a)/(1 + cos(2*a))", "(1 - cos(2*a))/sin(2*a)", **T)
