# CMake 3.25 has no file for the WASI system and warns of that at every
# check; WASI needs no setting here.  Where CMake has its own, as 3.31 has,
# that one is read instead.
