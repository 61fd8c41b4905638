from cardcheck import *

# Random events in a sample space Ω = {0, …, N − 1}; AB is A ∩ B, Ā is Ω − A.


def events(rng, count=2):
    N = rng.randint(0, 10)
    omega = set(range(N))
    return omega, [{i for i in omega if rng.random() < 0.5} for _ in range(count)]


def law(statement):
    return lambda rng: (lambda omega, ev: statement(omega, *ev) or 'false')(*events(rng, 3))


laws = [("吸收律: A ∪ Ω = Ω", lambda O, A, B, C: A | O == O),
        ("A ∩ Ω = A", lambda O, A, B, C: A & O == A),
        ("A ∪ ∅ = A", lambda O, A, B, C: A | set() == A),
        ("A ∩ ∅ = ∅", lambda O, A, B, C: A & set() == set()),
        ("A ∪ (AB) = A", lambda O, A, B, C: A | (A & B) == A),
        ("A ∩ (A ∪ B) = A", lambda O, A, B, C: A & (A | B) == A),
        ("A − B = AB̄ = A − (AB)", lambda O, A, B, C: A - B == A & (O - B) == A - (A & B)),
        ("反演律: (A ∪ B)‾ = Ā B̄", lambda O, A, B, C: O - (A | B) == (O - A) & (O - B)),
        ("(AB)‾ = Ā ∪ B̄", lambda O, A, B, C: O - (A & B) == (O - A) | (O - B))]
for text, statement in laws:
    check(text, law(statement), samples=20)


def de_morgan_n(rng, union):
    N = rng.randint(0, 10)
    omega = set(range(N))
    A = [{i for i in omega if rng.random() < 0.6} for _ in range(rng.randint(1, 6))]
    bar = [omega - a for a in A]
    if union:
        return omega - set().union(*A) == set.intersection(*bar) or 'false'
    return omega - set.intersection(*A) == set().union(*bar) or 'false'


check("(⋃ᵢ₌₁ⁿ Aᵢ)‾ = ⋂ᵢ₌₁ⁿ Āᵢ", lambda rng: de_morgan_n(rng, True), samples=20)
check("(⋂ᵢ₌₁ⁿ Aᵢ)‾ = ⋃ᵢ₌₁ⁿ Āᵢ", lambda rng: de_morgan_n(rng, False), samples=20)
