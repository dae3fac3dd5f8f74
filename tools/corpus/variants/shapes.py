"""Code that checks itself, added to a program to reach the optimisations
its own code never reaches. Each shape is a block of statements, and
sometimes functions at file scope, that computes from a value the compiler
cannot see (a volatile read) a result it also knows another way (a closed
form, a second computation of another shape, a table), and ends the program
with its own message and status 97 when the two disagree. Every shape is
free of undefined behaviour for every value read: unsigned arithmetic where
it may wrap, indices bounded by the arrays they index.

A shape is a function (rng, tag) -> (file-scope text, block text): `tag`
makes its names unique in the program, `rng` draws its constants, sizes and
operations, so that two uses of a shape are seldom the same code."""

from corpus.variants import control_shapes, loop_shapes, memory_shapes, value_shapes

# Every shape by its name.
SHAPES = {
    "array_sum": loop_shapes.array_sum,
    "array_map": loop_shapes.array_map,
    "reversed_copy": loop_shapes.reversed_copy,
    "reduction": loop_shapes.reduction,
    "idioms": loop_shapes.idioms,
    "distributed": loop_shapes.distributed,
    "recurrence": loop_shapes.recurrence,
    "header_copied": loop_shapes.header_copied,
    "straight_line": loop_shapes.straight_line,
    "small_struct": memory_shapes.small_struct,
    "dead_stores": memory_shapes.dead_stores,
    "escaping_struct": memory_shapes.escaping_struct,
    "list_walk": memory_shapes.list_walk,
    "conditional_stores": memory_shapes.conditional_stores,
    "builtins": memory_shapes.builtins,
    "switch_table": control_shapes.switch_table,
    "tail_call": control_shapes.tail_call,
    "twins": control_shapes.twins,
    "pointer_choice": control_shapes.pointer_choice,
    "split_function": control_shapes.split_function,
    "switch_ranges": control_shapes.switch_ranges,
    "variadic": control_shapes.variadic,
    "widening": value_shapes.widening,
    "complex_numbers": value_shapes.complex_numbers,
    "vectors": value_shapes.vectors,
    "byte_order": value_shapes.byte_order,
    "narrow_products": value_shapes.narrow_products,
}
