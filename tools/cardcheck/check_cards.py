"""Runs the numeric checks of every card in a card table.

    check_cards.py CARDS_DIR [NUMBER ...]

Every card source NNN.tex in CARDS_DIR has NNN.check.py beside it, or a
line in unchecked.tsv saying why nothing on it can be checked. Prints
each false statement with its card number and exits 1 if there is any.
"""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cardcheck  # noqa: E402


def source_numbers(cards):
    return sorted(int(name[:-len('.tex')]) for name in os.listdir(cards)
                  if name.endswith('.tex') and name[:-len('.tex')].isdigit())


def unchecked_reasons(path):
    reasons = {}
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for line in f:
                if line.strip() and not line.startswith('#'):
                    number, reason = line.rstrip('\n').split('\t', 1)
                    reasons[int(number)] = reason.strip()
    return reasons


def run_card(path, number):
    """Returns (statements run, list of failure lines)."""
    cardcheck.collected()
    try:
        with open(path, encoding='utf-8') as f:
            code = compile(f.read(), path, 'exec')
        exec(code, {'__name__': f'card{number}', '__file__': path})
    except Exception as error:  # a broken check file is a failure too
        return 0, [f'card {number}: {os.path.basename(path)} cannot be read: {error!r}']
    statements = cardcheck.collected()
    if not statements:
        return 0, [f'card {number}: {os.path.basename(path)} states nothing']
    failures = []
    # Fixed per card, so a failure can be repeated.
    rng = random.Random(number)
    for text, run in statements:
        try:
            run(rng)
        except cardcheck.CheckFailed as error:
            failures.append(f'card {number}: "{text}": {error}')
        except Exception as error:
            failures.append(f'card {number}: "{text}": {error!r}')
    return len(statements), failures


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    cards = argv[1]
    numbers = source_numbers(cards)
    reasons = unchecked_reasons(os.path.join(cards, 'unchecked.tsv'))
    chosen = {int(n) for n in argv[2:]}
    failures = []
    for number in sorted(set(reasons) - set(numbers)):
        failures.append(f'card {number}: listed in unchecked.tsv but has no source')
    checked = statements = 0
    start = time.monotonic()
    for number in numbers:
        if chosen and number not in chosen:
            continue
        path = os.path.join(cards, f'{number}.check.py')
        has_check = os.path.exists(path)
        if has_check and number in reasons:
            failures.append(f'card {number}: has checks and is listed in unchecked.tsv')
        if not has_check:
            if number not in reasons:
                failures.append(f'card {number}: no {number}.check.py and no line in unchecked.tsv')
            elif not reasons[number]:
                failures.append(f'card {number}: unchecked.tsv gives no reason')
            continue
        count, lines = run_card(path, number)
        checked += 1
        statements += count
        failures.extend(lines)
    print(f'{checked} cards, {statements} statements checked in {time.monotonic() - start:.1f} s')
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
