# Turns a string table text file into a C++ source that holds its text.
file(READ ${INPUT} text)
if(text MATCHES "\\)VXSTRINGS\"")
  message(FATAL_ERROR "${INPUT} may not contain the raw-string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp "extern const char kQzCommonStringsText[];\nconst char kQzCommonStringsText[] = R\"VXSTRINGS(${text})VXSTRINGS\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
