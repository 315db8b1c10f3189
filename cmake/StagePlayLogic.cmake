# Run by ravelund_play_logic: fills OUTPUT with CONTENT, the built LOGIC and the metadata records.

file(REMOVE_RECURSE ${OUTPUT})
if(CONTENT)
  file(COPY ${CONTENT}/ DESTINATION ${OUTPUT})
endif()

file(STRINGS ${INTERFACE} line REGEX "^#define RAVELUND_INTERFACE_VERSION")
string(REGEX MATCH "\".*\"" version "${line}")
foreach(library mscorlib System System.Core Google.Protobuf Framework)
  file(WRITE ${OUTPUT}/code/${library}.dll "{\"assembly\": \"${library}.dll\", \"interface\": ${version}}\n")
endforeach()
file(COPY_FILE ${LOGIC} ${OUTPUT}/code/Ravelund.dll)
