# Finds a menu entry by its labels in the flat list of the topic menu that the
# build writes from the catalogue table (topic_menu.tsv):
#   awk -F'\t' -v path='初中数学公式 > 比例 > 基本性质' -f menu_path.awk topic_menu.tsv
# prints, for each level from the menu bar down, "position count": the item's
# place among its siblings (from 0) and how many siblings there are; then
# "card N" for the entry. Exits 1 when the path leads nowhere.
BEGIN {
    levels = split(path, want, / > /)
    last[0] = 0
}
NR == 1 { next }
{
    row = NR
    depth = $1
    parent = last[depth - 1]
    position[row] = children[parent]++
    child[parent, position[row]] = row
    label[row] = $5
    card[row] = $4
    last[depth] = row
}
END {
    node = 0
    for (level = 1; level <= levels; level++) {
        found = 0
        for (i = 0; i < children[node]; i++) {
            if (label[child[node, i]] == want[level]) {
                found = child[node, i]
                break
            }
        }
        if (!found) {
            print "no \"" want[level] "\" at level " level > "/dev/stderr"
            exit 1
        }
        print position[found], children[node]
        node = found
    }
    if (children[node] > 0) {
        print "\"" want[levels] "\" is a popup, not an entry" > "/dev/stderr"
        exit 1
    }
    print "card", card[node]
}
