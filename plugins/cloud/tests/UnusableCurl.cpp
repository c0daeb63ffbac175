// A libcurl that cannot serve: a library of that name with none of its functions, which the
// test of a missing HTTP library finds first on its library path.
