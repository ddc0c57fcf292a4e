# Writes the service worker from its template: the site's files (FILES, by
# their names in SITE) and a hash of names and contents, so that a new site
# has a new cache.
#   cmake -DSITE=... -DFILES=a;b -DTEMPLATE=sw.js -DOUTPUT=... -P ServiceWorker.cmake
set(digests)
set(SITE_FILES)
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    list(APPEND SITE_FILES "\"${file}\"")
endforeach()
string(SHA256 SITE_HASH "${digests}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
list(JOIN SITE_FILES ", " SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
