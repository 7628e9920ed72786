#!/usr/bin/env bash
# Makes the certificates of the local test service in a folder:
#   ca.pem            our test CA (give it to the game as its CA file)
#   server.pem/.key   for 127.0.0.1 and localhost, signed by the test CA
#   expired.pem/.key  the same, expired yesterday
#   wronghost.pem/.key signed by the test CA for another host name
#   other-ca.pem, other.pem/.key  a second CA and a server certificate of it
# Usage: make_certs.sh DIR
set -euo pipefail
dir=${1:?usage: make_certs.sh DIR}
mkdir -p "$dir"
cd "$dir"
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1" 2>/dev/null; }
ca() {  # name subject
  key "$1.key"
  openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 30 -subj "$2" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
server() {  # name ca days altnames
  key "$1.key"
  openssl req -new -key "$1.key" -out "$1.csr" -subj "/CN=pawprints test service" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$4" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -out "$1.pem" \
    -days "$3" -extfile "$1.ext" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}
ca ca "/CN=Pawprints Test CA"
ca other-ca "/CN=Another Test CA"
server server ca 30 "IP:127.0.0.1,DNS:localhost"
server expired ca -1 "IP:127.0.0.1,DNS:localhost"
server wronghost ca 30 "DNS:service.example"
server other other-ca 30 "IP:127.0.0.1,DNS:localhost"
