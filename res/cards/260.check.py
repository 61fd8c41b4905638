from cardcheck import *
import itertools


def distribution(rng):
    """A random ξ: values xᵢ and probabilities pᵢ."""
    weights = [rng.uniform(0.01, 1) for _ in range(rng.randint(1, 8))]
    return [mpmath.mpf(rng.uniform(-9, 9)) for _ in weights], [mpmath.mpf(w) / sum(weights) for w in weights]


def E(values, probabilities):
    return sum(x * p for x, p in zip(values, probabilities))


def D(values, probabilities):
    mean = E(values, probabilities)
    return sum((x - mean) ** 2 * p for x, p in zip(values, probabilities))


def dice_spread(rng):
    # ξ = the sum of k dice: the sum over its values is the plain mean square deviation
    # over the 6ᵏ throws.
    throws = [sum(w) for w in itertools.product(range(1, 7), repeat=rng.randint(1, 4))]
    values = sorted(set(throws))
    mean = mpmath.mpf(sum(throws)) / len(throws)
    return (D(values, [mpmath.mpf(throws.count(x)) / len(throws) for x in values]),
            sum((t - mean) ** 2 for t in throws) / len(throws))


check("Dξ = (x₁ − Eξ)²·p₁ + (x₂ − Eξ)²·p₂ + ⋯ + (xₙ − Eξ)²·pₙ + ⋯", dice_spread, samples=4)
# σξ = √(Dξ) defines the standard deviation: nothing to compute it against.
check("D(aξ + b) = a²Dξ",
      lambda rng: (lambda x, p, a, b: (D([a * v + b for v in x], p), a * a * D(x, p)))(
          *distribution(rng), rng.uniform(-5, 5), rng.uniform(-5, 5)))
same("ξ ~ B(n, p) ⇒ Dξ = np(1 − p)",
     lambda n, p: D(range(n + 1), [math.comb(n, k) * p ** k * (1 - p) ** (n - k) for k in range(n + 1)]),
     "n*p*(1 - p)", n=ints(1, 40), p=(0, 1))
# q = 1 − p.
series("P(ξ = k) = g(k, p) = qᵏ⁻¹p ⇒ Dξ = q/p²", "(k - 1/p)**2*(1 - p)**(k - 1)*p", "(1 - p)/p**2",
       n='k', start=1, p=(0.05, 1))
