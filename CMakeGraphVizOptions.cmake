# scripts/check-build-graph reads the one graph of the whole build. cmake writes no file per
# target: a target that links a group of archives has a name too long for a file name.
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
