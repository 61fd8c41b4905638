from cardcheck import *
from sets import every

check("A ∩ (B ∪ C) = (A ∩ B) ∪ (A ∩ C)", every(3, lambda A, B, C: A & (B | C) == (A & B) | (A & C)), samples=1)
check("A ∪ (B ∩ C) = (A ∪ B) ∩ (A ∪ C)", every(3, lambda A, B, C: A | (B & C) == (A | B) & (A | C)), samples=1)
