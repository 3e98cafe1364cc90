// The plug-in's exported entry points. Each is a thin shell over the library code; the linker
// version script keeps every other symbol of the library out of the dynamic table.
