# Turns a string table text file into a C++ source that holds its text.
# NAME is the symbol that holds the text (kQzCommonStringsText unless given).
if(NOT NAME)
  set(NAME kQzCommonStringsText)
endif()
file(READ ${INPUT} text)
if(text MATCHES "\\)VXSTRINGS\"")
  message(FATAL_ERROR "${INPUT} may not contain the raw-string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp "extern const char ${NAME}[];\nconst char ${NAME}[] = R\"VXSTRINGS(${text})VXSTRINGS\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
