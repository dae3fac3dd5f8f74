"""From a difference to its cause: bisection and reduction."""
