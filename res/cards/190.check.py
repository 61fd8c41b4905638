from cardcheck import *

holds("(1) log_(m+p)(n + p) < logₘn (n > m > 1, p > 0)", "log(n + p, m + p) < log(n, m)",
      where="n > m", m=(1.01, 20), n=(1.01, 40), p=(0.01, 30))
holds("(2) logₐm·logₐn < logₐ²((m + n)/2) (n > m > 1, a > 0, a ≠ 1)",
      "log(m, a)*log(n, a) < log((m + n)/2, a)**2",
      where="(n > m) & (Abs(a - 1) > 0.01)", m=(1.01, 20), n=(1.01, 40), a=(0.01, 10))
