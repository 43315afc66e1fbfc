/* A function table built from macro calls whose argument lists differ, with hand-padded columns in
   some rows. */
static FuncDef aBuiltinFunc[] = {
    TEST_FUNC(implies_nonnull_row, 2, INLINEFUNC_implies_nonnull_row, 0),
    INLINE_FUNC(likely,          1, INLINEFUNC_unlikely, SQLITE_FUNC_UNLIKELY),
    FUNCTION(sqlite_filestat,    1, 0, 0, filestatFunc     ),
    WAGGREGATE(max, 1, 1, 1, minmaxStep, minMaxFinalize, minMaxValue, 0, X),
};
