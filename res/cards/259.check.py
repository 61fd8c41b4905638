from cardcheck import *
import itertools


def distribution(rng):
    """A random ξ: values xᵢ and probabilities Pᵢ."""
    weights = [rng.uniform(0.01, 1) for _ in range(rng.randint(1, 8))]
    return [mpmath.mpf(rng.uniform(-9, 9)) for _ in weights], [mpmath.mpf(w) / sum(weights) for w in weights]


def E(values, probabilities):
    return sum(x * p for x, p in zip(values, probabilities))


def dice_mean(rng):
    # ξ = the sum of k dice: Σ xᵢPᵢ over its values is the plain mean over the 6ᵏ throws.
    throws = [sum(w) for w in itertools.product(range(1, 7), repeat=rng.randint(1, 4))]
    values = sorted(set(throws))
    return E(values, [mpmath.mpf(throws.count(x)) / len(throws) for x in values]), mpmath.mpf(sum(throws)) / len(throws)


check("Eξ = x₁P₁ + x₂P₂ + ⋯ + xₙPₙ + ⋯", dice_mean, samples=4)
check("E(aξ + b) = aE(ξ) + b",
      lambda rng: (lambda x, P, a, b: (E([a * v + b for v in x], P), a * E(x, P) + b))(
          *distribution(rng), rng.uniform(-5, 5), rng.uniform(-5, 5)))
same("ξ ~ B(n, p) ⇒ Eξ = np",
     lambda n, p: sum(k * math.comb(n, k) * p ** k * (1 - p) ** (n - k) for k in range(n + 1)), "n*p",
     n=ints(1, 40), p=(0, 1))
# q = 1 − p.
series("P(ξ = k) = g(k, p) = qᵏ⁻¹p ⇒ Eξ = 1/p", "k*(1 - p)**(k - 1)*p", "1/p", n='k', start=1, p=(0.05, 1))
