"""Laws of sets, tried on every choice of subsets of a small universe:
a law of union, intersection, complement and inclusion that holds for
all of them holds for all sets."""

import itertools

U = frozenset(range(4))
SUBSETS = [frozenset(c) for k in range(len(U) + 1) for c in itertools.combinations(sorted(U), k)]


def every(n, law):
    """A check() test: law(A, B, ...) of n sets holds for every n subsets of U."""
    def run(rng):
        for sets in itertools.product(SUBSETS, repeat=n):
            if not law(*sets):
                return 'false for ' + ', '.join(str(set(s)) for s in sets)
        return True
    return run
