# Reading the CSV a simulation program writes beside itself.
# csv_get FILE REPLICATION KIND NAME STATISTIC: prints the value, nothing when absent.
csv_get() {
  awk -F, -v r="$2" -v k="$3" -v n="$4" -v s="$5" \
    '$1==r && $2==k && $3==n && $4==s { print $5; exit }' "$1"
}
# within X LO HI: X is a number between LO and HI.
within() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x != "" && x >= lo && x <= hi) }'; }
