# Builds the word bank into the program: the text of assets/es/palabras.tsv as one raw string,
# read by BancoPalabras. The games' draws then never depend on an asset folder being found,
# and the browser build carries the bank without a download of its own.
function(silabeo_embed_word_bank bank_tsv out)
  file(READ ${bank_tsv} bank)
  string(FIND "${bank}" ")banco\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${bank_tsv} holds the text )banco\" that ends the embedded string")
  endif()
  file(WRITE ${out}.tmp "// Made by cmake/word_bank.cmake from assets/es/palabras.tsv.\nR\"banco(${bank})banco\"\n")
  file(COPY_FILE ${out}.tmp ${out} ONLY_IF_DIFFERENT)
endfunction()
