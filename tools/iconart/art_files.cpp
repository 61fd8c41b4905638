/*
 * Encodes the pi icon and the link hand into named byte buffers; writing them out is left to the
 * caller.
 */
#include "art_files.h"

#include "hand_cursor.h"
#include "icon_file.h"
#include "pi_icon.h"

std::vector<ArtFile> generateArtFiles()
{
    const Cursor hand = linkHandCursor();
    return {
        {"quilane.ico", encodeIcon(piIcon(255, IconEdges::Binary))},
        {"hand.cur", encodeCursor(hand.image, hand.hotSpot)},
    };
}
