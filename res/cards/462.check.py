from cardcheck import *
from planting import planted

check("株数 = 段数 = 全长 ÷ 株距", planted('one', lambda n, m, L, g: n == m == L / g or f'{n}, {m}, {L / g}'))
check("全长 = 株距 × 株数", planted('one', lambda n, m, L, g: (L, g * n)))
check("株距 = 全长 ÷ 株数", planted('one', lambda n, m, L, g: (g, L / n)))
