#!/usr/bin/env bash
# Runs ./test.sh as a new user would, on a Debian 12 system that has never
# had the project's packages: a minimal Debian 12 made with debootstrap in a
# folder, a clean clone of this repository's HEAD inside it, and nothing else.
# The base system is kept between runs (it holds none of our packages);
# every run starts from a fresh copy of it.
#
# usage (as root): scripts/fresh-check.sh [work-folder]
#   work-folder defaults to /var/tmp/tesk-fresh
# Needs debootstrap and access to Debian's package mirror.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-/var/tmp/tesk-fresh}
base="$work/base"
root="$work/root"
mirror=${TESK_MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "error: run as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "error: debootstrap is not installed" >&2; exit 1; }

if [ ! -x "$base/bin/bash" ]; then
  rm -rf "$base"
  mkdir -p "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror"
fi

unmount_all() {
  for m in dev/pts dev proc sys; do
    mountpoint -q "$root/$m" && umount -l "$root/$m" || true
  done
}
trap unmount_all EXIT

unmount_all
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

# A clone holds only what is committed, as CI's checkout does.
mkdir -p "$root/work"
git clone -q "$here" "$root/work/main"
echo "fresh-check: $(git -C "$here" rev-parse --short HEAD) in $root"

# A new user's session: a home that has never run anything, no display.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -c 'cd /work/main && ./test.sh'
echo "fresh-check: ./test.sh passed on a fresh system"
