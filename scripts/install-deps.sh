#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, when missing;
# with --bench also what bench/run.sh measures with.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgtest-dev fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei xvfb x11-utils openbox)
[ "${1:-}" = "--bench" ] && packages+=(hyperfine jq time)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
