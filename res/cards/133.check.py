from cardcheck import *
from sets import U, every

check("A ⊆ A", every(1, lambda A: A <= A), samples=1)
check("Φ ⊆ A", every(1, lambda A: frozenset() <= A), samples=1)
check("A ⊆ U", every(1, lambda A: A <= U), samples=1)
check("C_U A ⊆ U", every(1, lambda A: U - A <= U), samples=1)
check("A ⊆ B, B ⊆ C ⇒ A ⊆ C", every(3, lambda A, B, C: not (A <= B and B <= C) or A <= C), samples=1)
check("A ∩ B ⊆ A, A ∩ B ⊆ B", every(2, lambda A, B: A & B <= A and A & B <= B), samples=1)
check("A ∪ B ⊇ A, A ∪ B ⊇ B", every(2, lambda A, B: A | B >= A and A | B >= B), samples=1)
