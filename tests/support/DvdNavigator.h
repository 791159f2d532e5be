#pragma once
#include <QRect>
#include <QString>
#include <dvdnav/dvdnav.h>
#include <memory>
#include <vector>

// Plays a DVD folder or image the way a player does, through libdvdnav, to
// check what a disc really does: which buttons its menu offers, which title
// a button starts and where a title's end leads.
class DvdNavigator {
public:
    explicit DvdNavigator(const QString& path) {
        dvdnav_t* nav = nullptr;
        if (dvdnav_open(&nav, path.toUtf8().constData()) == DVDNAV_STATUS_OK) nav_.reset(nav);
    }
    bool IsOpen() const { return nav_ != nullptr; }

    // Plays on until the menu shows buttons; their number, or -1.
    int WaitForMenuButtons(int maxBlocks = 200000) {
        for (int i = 0; i < maxBlocks; ++i) {
            const int event = Step();
            if (event < 0) return -1;
            if (InMenu()) {
                pci_t* pci = dvdnav_get_current_nav_pci(nav_.get());
                if (pci && pci->hli.hl_gi.btn_ns > 0) return pci->hli.hl_gi.btn_ns;
            }
        }
        return -1;
    }

    bool ActivateButton(int button) {
        pci_t* pci = dvdnav_get_current_nav_pci(nav_.get());
        return pci && dvdnav_button_select_and_activate(nav_.get(), pci, button) == DVDNAV_STATUS_OK;
    }

    // Plays on until a title plays; its number, or -1.
    int WaitForTitle(int maxBlocks = 200000) {
        for (int i = 0; i < maxBlocks; ++i) {
            if (Step() < 0) return -1;
            int32_t title = 0, part = 0;
            if (!InMenu() && dvdnav_current_title_info(nav_.get(), &title, &part) == DVDNAV_STATUS_OK &&
                title > 0)
                return title;
        }
        return -1;
    }

    // Plays on until the player is back in a menu; false when it never is.
    bool WaitForMenu(int maxBlocks = 400000) {
        for (int i = 0; i < maxBlocks; ++i) {
            if (Step() < 0) return false;
            if (InMenu()) return true;
        }
        return false;
    }

    // The video attributes' display aspect of the domain now playing:
    // 0 for 4:3, 3 for 16:9, -1 when unknown.
    int VideoAspect() { return nav_ ? dvdnav_get_video_aspect(nav_.get()) : -1; }

    // The highlight areas of the menu's buttons, on the DVD picture.
    std::vector<QRect> ButtonAreas() {
        std::vector<QRect> areas;
        pci_t* pci = dvdnav_get_current_nav_pci(nav_.get());
        if (!pci) return areas;
        for (int i = 0; i < pci->hli.hl_gi.btn_ns && i < 36; ++i) {
            const btni_t& button = pci->hli.btnit[i];
            areas.push_back(
                QRect(QPoint(button.x_start, button.y_start), QPoint(button.x_end, button.y_end)));
        }
        return areas;
    }

    // In a playing title: the start of the video unit playing now, in
    // seconds from the title's first unit (its presentation times).
    double SecondsIntoTitle() {
        for (int i = 0; i < 20000; ++i) {
            const int event = Step();
            if (event < 0) return -1;
            if (event != DVDNAV_NAV_PACKET) continue;
            pci_t* pci = dvdnav_get_current_nav_pci(nav_.get());
            if (!pci) continue;
            if (titleStart_ < 0) titleStart_ = pci->pci_gi.vobu_s_ptm;
            return double(pci->pci_gi.vobu_s_ptm - titleStart_) / 90000.0;
        }
        return -1;
    }
    // The player's "Next" button: on to the next chapter; false when refused.
    bool NextChapter() { return dvdnav_next_pg_search(nav_.get()) == DVDNAV_STATUS_OK; }

private:
    struct Close {
        void operator()(dvdnav_t* nav) const { dvdnav_close(nav); }
    };

    bool InMenu() { return dvdnav_is_domain_vtsm(nav_.get()) || dvdnav_is_domain_vmgm(nav_.get()); }

    // One block; stills and waits are skipped as a viewer's patience would.
    int Step() {
        int event = 0, length = 0;
        if (dvdnav_get_next_block(nav_.get(), buffer_, &event, &length) != DVDNAV_STATUS_OK) return -1;
        if (event == DVDNAV_STILL_FRAME) dvdnav_still_skip(nav_.get());
        if (event == DVDNAV_WAIT) dvdnav_wait_skip(nav_.get());
        if (event == DVDNAV_STOP) return -1;
        return event;
    }

    std::unique_ptr<dvdnav_t, Close> nav_;
    int64_t titleStart_ = -1;
    uint8_t buffer_[DVD_VIDEO_LB_LEN];
};
