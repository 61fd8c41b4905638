from cardcheck import *
from fractions import Fraction

# The two-stage experiment: urn i (of n) chosen with probability P(Bᵢ), then a
# ball drawn from it, rᵢ red among mᵢ, so P(A | Bᵢ) = rᵢ/mᵢ (A = red). P(ABₖ)
# and P(A) are counted over the outcomes (urn, ball), of probability P(Bᵢ)/mᵢ.


def bayes(rng):
    while True:
        n = rng.randint(1, 5)
        raw = [rng.randint(1, 9) for _ in range(n)]
        p = [Fraction(x, sum(raw)) for x in raw]
        sizes = [rng.randint(1, 6) for _ in range(n)]
        reds = [rng.randint(0, m) for m in sizes]
        if any(reds):  # P(A) > 0
            break
    outcomes = [(i, j, p[i]/sizes[i]) for i in range(n) for j in range(sizes[i])]
    pA = sum(w for i, j, w in outcomes if j < reds[i])
    k = rng.randrange(n)
    pABk = sum(w for i, j, w in outcomes if i == k and j < reds[i])
    posterior = p[k]*Fraction(reds[k], sizes[k])/sum(p[i]*Fraction(reds[i], sizes[i]) for i in range(n))
    return pABk/pA, posterior


check("P(Bₖ | A) = P(ABₖ)/P(A) = P(Bₖ)P(A | Bₖ) / ∑ᵢ₌₁ⁿ P(Bᵢ)P(A | Bᵢ)", bayes, samples=12)
