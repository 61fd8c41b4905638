from cardcheck import *
from sets import U, every


def C(X):
    return U - X


check("C_U(A ∩ B) = (C_U A) ∪ (C_U B)", every(2, lambda A, B: C(A & B) == C(A) | C(B)), samples=1)
check("C_U(A ∪ B) = (C_U A) ∩ (C_U B)", every(2, lambda A, B: C(A | B) == C(A) & C(B)), samples=1)
