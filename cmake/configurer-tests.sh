# La configuration des tests, la même pour ./test et pour ./boucle, qui la sourcent après avoir
# posé `racine` : les paquets des tests installés, build/test configuré (Debug,
# AddressSanitizer + UndefinedBehaviorSanitizer, tests compris, chaque avertissement du compilateur
# tenu pour une erreur) et l'environnement des sanitiseurs. `construction` désigne ensuite build/test.
construction="$racine/build/test"
"$racine/cmake/installer-paquets.sh" --tests
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRISAMUND_SANITISEURS=ON \
  -DBRISAMUND_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$racine/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
