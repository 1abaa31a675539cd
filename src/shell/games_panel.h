#pragma once

#include "host/host.h"
#include "stage/clip.h"

namespace pellix {

/// The cross-promotion panel: a list of the maker's other games that scrolls under two arrows.
class GamesPanel {
public:
    explicit GamesPanel(Host& host) : host_(host) {}

    /// Brings the panel of a newly entered page to life. Once closed, it stays away for the rest of the run.
    void setUp(Clip& gamesPanel_mc);

private:
    void upFun(Clip& panel);
    void downFun(Clip& panel);
    void scroll(Clip& list, double by, Clip& arrowBack);

    Host& host_;
    bool movePanVar_ = false;  ///< the list is sliding
    bool closed_ = false;
};

}  // namespace pellix
