"""The card checks' runner on a fixture deck: true statements of every
kind pass, the same statements with one sign or exponent changed fail
with card and statement named, and a card needs checks or a reason."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, '..', '..', 'tools', 'cardcheck', 'check_cards.py')
FIXTURE = os.path.join(HERE, 'fixtures', 'checks')


def statements(path):
    """The quoted text of each statement in a check file."""
    with open(path, encoding='utf-8') as f:
        return [line.split('"')[1] for line in f if line[:1].isalpha() and '("' in line]


class CardChecks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        run = subprocess.run([sys.executable, RUNNER, FIXTURE], capture_output=True, text=True)
        cls.status, cls.lines = run.returncode, run.stdout.splitlines()

    def failures_of(self, card):
        return [line for line in self.lines if line.startswith(f'card {card}:')]

    def test_run_fails(self):
        self.assertEqual(self.status, 1)

    def test_true_statements_pass(self):
        self.assertEqual(self.failures_of(1), [])

    def test_every_changed_statement_fails_by_name(self):
        changed = statements(os.path.join(FIXTURE, '2.check.py'))
        self.assertEqual(len(changed), 8)
        failed = self.failures_of(2)
        for text in changed:
            self.assertTrue(any(f'"{text}"' in line for line in failed), text)
        self.assertEqual(len(failed), len(changed))

    def test_a_card_needs_checks_or_a_reason(self):
        self.assertEqual(len(self.failures_of(3)), 1)
        self.assertIn('no 3.check.py', self.failures_of(3)[0])
        self.assertEqual(self.failures_of(4), [])


if __name__ == '__main__':
    unittest.main()
