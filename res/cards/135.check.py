from cardcheck import *
from sets import every

check("A ∩ B = B ∩ A", every(2, lambda A, B: A & B == B & A), samples=1)
check("A ∪ B = B ∪ A", every(2, lambda A, B: A | B == B | A), samples=1)
