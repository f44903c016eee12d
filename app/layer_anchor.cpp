// Gives every application layer library one translation unit, so a layer whose folders are
// still empty links like any other.
