from cardcheck import *
from fractions import Fraction

# A two-stage experiment: urn i (of n) is chosen with probability pᵢ, then a
# ball is drawn from it; urn i holds rᵢ red among mᵢ balls, so
# P(A | Bᵢ) = rᵢ/mᵢ (A = the ball is red, Bᵢ = urn i was chosen). The left
# side and P(ABᵢ) are counted over the outcomes (urn, ball) with their
# probabilities pᵢ/mᵢ.


def urns(rng):
    n = rng.randint(1, 5)
    raw = [rng.randint(1, 9) for _ in range(n)]
    p = [Fraction(x, sum(raw)) for x in raw]
    sizes = [rng.randint(1, 6) for _ in range(n)]
    reds = [rng.randint(0, m) for m in sizes]
    outcomes = [((i, k), p[i]/sizes[i]) for i in range(n) for k in range(sizes[i])]
    red = lambda o: o[1] < reds[o[0]]
    P = lambda E: sum((w for o, w in outcomes if E(o)), Fraction(0))
    return n, p, sizes, reds, red, P


def total(rng):
    n, p, sizes, reds, red, P = urns(rng)
    by_parts = sum(P(lambda o, i=i: red(o) and o[0] == i) for i in range(n))
    by_stages = sum(p[i]*Fraction(reds[i], sizes[i]) for i in range(n))
    pa = P(red)
    return (pa == by_parts == by_stages) or f'P(A) = {pa}, ∑P(ABᵢ) = {by_parts}, ∑P(Bᵢ)P(A|Bᵢ) = {by_stages}'


check("P(A) = ∑ᵢ₌₁ⁿ P(ABᵢ) = ∑ᵢ₌₁ⁿ P(Bᵢ)·P(A | Bᵢ)", total, samples=12)


def partition(rng):
    """Any partition B₁, …, Bₙ of a random finite space."""
    N = rng.randint(1, 12)
    raw = [rng.randint(0, 9) for _ in range(N)]
    raw[0] += 1
    P = lambda E: Fraction(sum(raw[i] for i in E), sum(raw))
    n = rng.randint(1, 4)
    label = [rng.randrange(n) for _ in range(N)]
    B = [{i for i in range(N) if label[i] == j} for j in range(n)]
    A = {i for i in range(N) if rng.random() < 0.5}
    return P(A), sum(P(A & b) for b in B)


check("P(A) = ∑ᵢ₌₁ⁿ P(ABᵢ) (B₁, …, Bₙ a partition of Ω)", partition, samples=12)
