from cardcheck import *


def defined(t):
    """tan θ, tan 3θ, tan(π/3 ± θ) finite (cos 3θ = 0 covers the last two)."""
    return abs(mpmath.cos(t)) > 0.05 and abs(mpmath.cos(3 * t)) > 0.05


T = dict(t=(-7, 7))
same("sin 3θ = 3 sin θ − 4 sin³θ", "sin(3*t)", "3*sin(t) - 4*sin(t)**3", **T)
same("3 sin θ − 4 sin³θ = 4 sin θ sin(π/3 − θ) sin(π/3 + θ)", "3*sin(t) - 4*sin(t)**3",
     "4*sin(t)*sin(pi/3 - t)*sin(pi/3 + t)", **T)
same("cos 3θ = 4 cos³θ − 3 cos θ", "cos(3*t)", "4*cos(t)**3 - 3*cos(t)", **T)
same("4 cos³θ − 3 cos θ = 4 cos θ cos(π/3 − θ) cos(π/3 + θ)", "4*cos(t)**3 - 3*cos(t)",
     "4*cos(t)*cos(pi/3 - t)*cos(pi/3 + t)", **T)
same("tan 3θ = (3 tan θ − tan³θ)/(1 − 3 tan²θ)", "tan(3*t)", "(3*tan(t) - tan(t)**3)/(1 - 3*tan(t)**2)",
     where=defined, **T)
same("(3 tan θ − tan³θ)/(1 − 3 tan²θ) = tan θ tan(π/3 − θ) tan(π/3 + θ)",
     "(3*tan(t) - tan(t)**3)/(1 - 3*tan(t)**2)", "tan(t)*tan(pi/3 - t)*tan(pi/3 + t)", where=defined, **T)
