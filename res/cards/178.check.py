from cardcheck import *

# Each form of P is put into the condition P₁P⃗ = λ·PP₂⃗, which fixes P
# (it is linear in P, and 1 + λ ≠ 0: the card divides by it).


def case(rng):
    P1, P2 = (numpy.array([rng.uniform(-5, 5), rng.uniform(-5, 5)]) for _ in range(2))
    l = rng.uniform(-5, 5)
    while abs(1 + l) < 0.05:
        l = rng.uniform(-5, 5)
    return P1, P2, l


def condition(P, P1, P2, l):
    return P - P1, l * (P2 - P)


def coordinates(rng):
    P1, P2, l = case(rng)
    (x1, y1), (x2, y2) = P1, P2
    return condition(numpy.array([(x1 + l * x2) / (1 + l), (y1 + l * y2) / (1 + l)]), P1, P2, l)


def vector_form(rng):
    P1, P2, l = case(rng)
    return condition((P1 + l * P2) / (1 + l), P1, P2, l)


def t_form(rng):
    P1, P2, l = case(rng)
    t = 1 / (1 + l)
    return condition(t * P1 + (1 - t) * P2, P1, P2, l)


check("P₁P⃗ = λ·PP₂⃗ ⇒ x = (x₁ + λx₂)/(1 + λ)，y = (y₁ + λy₂)/(1 + λ)", coordinates)
check("⇔ OP⃗ = (OP₁⃗ + λOP₂⃗)/(1 + λ)", vector_form)
check("⇔ OP⃗ = t·OP₁⃗ + (1 − t)·OP₂⃗ (t = 1/(1 + λ))", t_form)
