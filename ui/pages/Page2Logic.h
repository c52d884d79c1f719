#pragma once

// The "Group/Channel" page without its widgets: the TV/Radio list, one
// favourite group, the "Info." fields of the program last selected, the
// program commands, the favourite-group buttons and the reordering drag.
// Programs and lists in Page2Programs.cpp, favourite groups in Page2Favorites.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/Document.h"
#include "database/EditOps.h"
#include "ui/pages/PageServices.h"

namespace sonvik {

inline constexpr char kSelectLeftMessage[] = "Select Left";
inline constexpr char kNameExistsMessage[] = "Name exists";

class Page2Logic {
public:
    struct Controls {
        IComboBox* channelCombo = nullptr;   // 1053: TV list, Radio list
        IListView* channelList = nullptr;    // 1016
        IComboBox* favoriteCombo = nullptr;  // 1018
        IListView* favoriteList = nullptr;   // 1017
        ILabel* satellite = nullptr;         // 1068
        IEditField* name = nullptr;          // 1005
        IComboBox* serviceType = nullptr;    // 1022, shown only
        ICheckBox* cas = nullptr;            // 1023
        ICheckBox* lock = nullptr;           // 1024
        IComboBox* ageLimit = nullptr;       // 1026
        IEditField* videoPid = nullptr;      // 1028
        IEditField* pcrPid = nullptr;        // 1029
        IEditField* teletextPid = nullptr;   // 1030
        IEditField* audioPid = nullptr;      // 1031
        IEditField* serviceId = nullptr;     // 1032
        IEditField* pmtPid = nullptr;        // 1033
    };

    // The editable copy of the shown program's fields.
    struct Info {
        std::string satellite;
        std::string name;
        int serviceType = -1;
        int ageLimit = -1;
        bool cas = false;
        bool lock = false;
        uint16_t videoPid = 0;
        uint16_t pcrPid = 0;
        uint16_t teletextPid = 0;
        uint16_t audioPid = 0;
        uint16_t serviceId = 0;
        uint16_t pmtPid = 0;
    };

    // Values of activeList.
    enum ListId { kChannelList = 0, kFavoriteList = 1 };

    Page2Logic(DocumentCore& document, const Controls& controls, const PageServices& services);

    // Programs and lists.
    void Refresh();
    // Refills both lists after the database changed under the page (an undo
    // or a redo), keeping the TV/Radio choice, the favourite group, the
    // selected rows and the active list where they still exist.
    void Reload();
    void FillChannelList(int list);
    void FillFavoriteList(int item);
    void ShowProgram(int program);
    // "UPDATE".
    void ApplyProgramInfo();
    void PromptAddProgram();
    void DeleteSelectedProgram();

    void OnChannelComboChanged();
    void OnFavoriteComboChanged();
    void OnChannelItemChanged();
    void OnFavoriteItemChanged();
    // A popup was asked for over `list`: it becomes the active list and its
    // selected row the current one, even when no selection changed.
    void ActivateList(int list);

    // Program indices moved under the page (another page deleted records):
    // the "Info." group no longer names a program "UPDATE" may write.
    void InvalidateShownProgram() { shownProgram = -1; }

    // Favourite groups.
    // "- >".
    void CopyToFavoriteGroup();
    void PromptAddGroup();
    void PromptRenameGroup();
    void DeleteCurrentGroup();

    // Drag and drop inside the favourite list. The widget side draws the drag
    // image and holds the pointer capture.
    void BeginDrag(int row);
    // True: the pointer is over the favourite list (normal arrow); false:
    // anywhere else (forbidden pointer).
    bool TrackDrag(bool overFavoriteList, int rowUnderPointer);
    void Drop(bool overFavoriteList);
    // Ends a drag without a change (Esc, focus lost, the list refilled).
    void CancelDrag();
    // Set by the widget side: a drag ended; drop its image and pointer.
    std::function<void()> dragEnded;
    void MoveFavoriteEntry();
    // The keyboard's way to reorder: the selected row moves one place up
    // (delta -1) or down (+1), exactly as a drag onto that place would.
    void MoveSelectedFavorite(int delta);

    int firstFavoriteGroup = 3;
    int curGroup = 0;
    int activeList = 0;
    std::vector<int> channelRows;
    std::vector<int> favoriteRows;
    int curChannelRow = 0;
    int curFavoriteRow = 0;
    Info info;
    // The program the "Info." group shows; -1 for none.
    int shownProgram = -1;

    bool dragging = false;
    int dragRow = 0;
    int dropRow = -1;

private:
    void ShowInfo();
    // The status text of a refused Add Program; empty for none.
    std::string AddProgramRefusal(AddProgramResult result, int fullSlot) const;
    void FillFavoriteCombo();
    bool FavoriteGroupExists() const;
    std::vector<IListView::Row> ProgramRows(const FavoriteGroup& group,
                                            std::vector<int>& map) const;

    // Edits go through the document, so they can be undone; the page reads
    // the records and never writes them.
    DocumentCore& doc_;
    const ChannelDatabase& db_;
    Controls c_;
    PageServices s_;
};

}  // namespace sonvik
