from cardcheck import *

# Both are quantities defined by the card; they are checked by what they must
# give: the mean of a linear function is its value at the midpoint, a mean
# lies between the least and the greatest value, a constant has itself as
# mean and root mean square, and a sine wave has the RMS 1/√2 of its amplitude.
integral("ȳ = (1/(b − a)) ∫ₐᵇ f(x)dx (f linear: the midpoint value)", "(p*x + q)/(b - a)", "a", "b",
         "p*(a + b)/2 + q", a=(-5, 5), b=(-5, 5), p=(-3, 3), q=(-3, 3), where="Abs(b - a) > 0.1")


def mean(f, a, b):
    return mpmath.quad(f, [a, b])/(b - a)


def rms(f, a, b):
    return mpmath.sqrt(mpmath.quad(lambda t: f(t)**2, [a, b])/(b - a))


def cubic(rng):
    c = [rng.uniform(-3, 3) for _ in range(4)]
    return lambda x: ((c[0]*x + c[1])*x + c[2])*x + c[3]


def mean_between_extremes(rng):
    f, a = cubic(rng), rng.uniform(-3, 2)
    b = a + rng.uniform(0.2, 3)
    values = [f(a + (b - a)*k/400) for k in range(401)]
    return min(values) - 1e-9 <= mean(f, a, b) <= max(values) + 1e-9 or 'mean outside the range of f'


check("ȳ = (1/(b − a)) ∫ₐᵇ f(x)dx (min f ≤ ȳ ≤ max f)", mean_between_extremes, samples=4)


def constant(rng):
    c, a = rng.uniform(-5, 5), rng.uniform(-3, 3)
    b = a + rng.uniform(0.2, 3)
    got = (mean(lambda x: c, a, b), rms(lambda x: c, a, b))
    return all(abs(g - w) <= 1e-12*max(1, abs(c)) for g, w in zip(got, (c, abs(c)))) or f'c={c}: {got}'


check("ȳ and √((1/(b − a)) ∫ₐᵇ f²(t)dt) of a constant c are c and |c|", constant, samples=4)


def sine_wave(rng):
    amplitude, a, periods = rng.uniform(0.1, 5), rng.uniform(-3, 3), rng.randint(1, 3)
    return rms(lambda t: amplitude*mpmath.sin(t), a, a + 2*mpmath.pi*periods), amplitude/mpmath.sqrt(2)


check("均方根 √((1/(b − a)) ∫ₐᵇ f²(t)dt) of A sin t over whole periods = A/√2", sine_wave, samples=4)


def rms_not_below_mean(rng):
    f, a = cubic(rng), rng.uniform(-3, 2)
    b = a + rng.uniform(0.2, 3)
    return rms(f, a, b) >= abs(mean(f, a, b)) - 1e-20 or 'RMS below |mean|'


check("√((1/(b − a)) ∫ₐᵇ f²(t)dt) ≥ |ȳ|", rms_not_below_mean, samples=4)
