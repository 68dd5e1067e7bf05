# Writes the web page's template (INGRESSO) as a C++ source (USCITA) defining
# selvra::pagina_web::modello, byte for byte, so that the program needs no file beside it.
file(READ "${INGRESSO}" esadecimale HEX)
string(LENGTH "${esadecimale}" cifre)
math(EXPR lunghezza "${cifre} / 2")
# 20 bytes a line, each as \xHH: no byte can end the literal or start an escape of its own.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escapes "${esadecimale}")
string(REGEX REPLACE "(\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..)" "\\1\"\n    \"" righe "${escapes}")
file(WRITE "${USCITA}.tmp"
     "// Generated from app/publish/web/modello.html by incorpora.cmake: edit the page, not this file.\n"
     "#include <string_view>\n\n"
     "namespace selvra::pagina_web {\n"
     "extern const std::string_view modello;\n"
     "const std::string_view modello{\n    \"${righe}\", ${lunghezza}};\n"
     "} // namespace selvra::pagina_web\n")
file(COPY_FILE "${USCITA}.tmp" "${USCITA}" ONLY_IF_DIFFERENT)
file(REMOVE "${USCITA}.tmp")
