"""The page: one HTML file of a matrix, a report or a compare, and of passes."""
