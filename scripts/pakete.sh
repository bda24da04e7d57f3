# Sourced by the set-up scripts: installs the Debian packages named, as root with apt-get, or
# prints the exact line to run and fails.
pakete_installieren() {
  local fehlend=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
  else
    echo "Missing packages. Please run:" >&2
    echo "  sudo apt-get install --no-install-recommends ${fehlend[*]}" >&2
    exit 1
  fi
}
