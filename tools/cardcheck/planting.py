"""Trees planted along a line or round a loop, counted, for the cards on
the numbers of trees, of gaps between them, and the lengths."""


def planted(ends, fn):
    """Trees every `gap` metres along a line of `length` metres, gap a
    divisor of length; marks are put down every gap from the start and the
    pieces between neighbouring marks counted. `ends` says where trees
    stand: 'closed' (round a loop), 'both' ends, 'one' end or 'neither'.
    A check() test giving fn(株数, 段数, 全长, 株距)."""
    def draw(rng):
        length = rng.randint(1, 600)
        gap = rng.choice([k for k in range(1, length + 1) if length % k == 0])
        marks = list(range(0, length + 1, gap))
        if ends == 'closed':
            # Round a loop the end is the start: one mark, and one more
            # piece, from the last mark back to the first.
            marks.pop()
            pieces = list(zip(marks, marks[1:] + marks[:1]))
        else:
            pieces = list(zip(marks, marks[1:]))
        trees = {'closed': marks, 'both': marks, 'one': marks[:-1], 'neither': marks[1:-1]}[ends]
        return fn(len(trees), len(pieces), length, gap)
    return draw
