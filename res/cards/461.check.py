from cardcheck import *
from planting import planted

check("株数 = 段数 + 1 = 全长 ÷ 株距 + 1",
      planted('both', lambda n, m, L, g: n == m + 1 == L / g + 1 or f'{n}, {m + 1}, {L / g + 1}'))
check("全长 = 株距 × (株数 − 1)", planted('both', lambda n, m, L, g: (L, g * (n - 1))))
check("株距 = 全长 ÷ (株数 − 1)", planted('both', lambda n, m, L, g: (g, L / (n - 1))))
