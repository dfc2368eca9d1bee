#pragma once
// The records of the control-instance tables of the editor's dialogs: a
// record list with its owner, records, binding, selection, numbering, count
// limits, offset, end line, command set-up, line text and child dialog; a
// list as a dialog set it up; the dialogs that use a control class per value
// type. The tables themselves are the tests' (support/ControlInstanceTables.h),
// which check the dialogs against them.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListCommands.h"

// The record classes that lists are instantiated on.
enum class eListRecord : int32_t {
    DbAnime,
    DbAnimeSet,
    DbAnimeFrame,
    DbBgm,
    DbBmpCharaExc,
    DbEffect,
    DbEffectFrame,
    DbCharaEffect,
    DbPicture,
    DbScrEffect,
    DbSound,
    DbSwordType,
    DbSwordPos,
    EdCond,
    EdFlow,
    EdKeyCond,
    EdCommand,
    WorldEvent,
    WorldEventEntry,
    StageBack,
    FilePath,  // the file paths of the bitmap tool (strings)
    Count
};

enum class eListCommands { None, Standard, Explicit };

struct sListCommandSetup {
    eListCommands Kind = eListCommands::None;
    uint16_t AccelTable = 0;
    uint16_t PopupMenu = 0;
    int32_t Mode = 0;  // standard sets: command mode and command-set type
    int32_t Type = 0;
    sListCmdIds AccelIds{};  // explicit sets: the ids themselves
    sListCmdIds MenuIds{};
    uint16_t OwnerInsertId = 0;  // explicit sets: the menu's insert, run by the owner

    // The ids the list answers once set up (the defaults without set-up).
    sListCmdIds ExpectedAccelIds() const;
    sListCmdIds ExpectedMenuIds() const;
};

// How the child dialog is constructed and who inserts with it.
enum class eChildForm { None, Plain, Context };

struct sListInstance {
    const char* Owner;     // dialog class
    uint16_t TemplateId;
    const char* Caption;   // caption or tab text; null where the table gives none
    uint16_t ListId;
    eListRecord Records;
    bool bCopy;            // a copy of a source vector; false: edits its vector in place
    const char* Binding;   // what the records are
    const char* EditTarget;  // the owner's record mirroring the current one; null for none
    bool bExtended;
    bool bNumbered;
    int32_t MinCount;
    int32_t MaxCount;
    int32_t Offset;
    bool bEndLine;
    sListCommandSetup Commands;
    const char* LineText;
    const char* ChildDialog;  // null for none
    uint16_t ChildTemplate;
    eChildForm ChildForm;
    int32_t HideMode;         // of the child dialog: 0 none, 1 hide, 2 disable the other windows
};

// A list as a dialog set it up, for comparing with its row.
struct sListSetup {
    uint16_t TemplateId = 0;
    uint16_t ListId = 0;
    eListRecord Records = eListRecord::Count;
    bool bCopy = false;
    bool bEditTarget = false;
    bool bExtended = false;
    bool bNumbered = false;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    int32_t Offset = 0;
    bool bEndLine = false;
    uint16_t AccelTable = 0;  // 0: none registered
    uint16_t PopupMenu = 0;   // 0: none loaded
    sListCmdIds AccelIds = kDefaultAccelIds;
    sListCmdIds MenuIds = kDefaultMenuIds;
};

// The other control classes, per value type.
enum class eCtrlClass { EditVal, Combo, Check, Slider, Text, Button, Bitmap };
enum class eValueType { None, Char, UChar, Short, Int, Double };

struct sCtrlClassUse {
    eCtrlClass Class;
    eValueType Type;
    int32_t Kind;                    // control kind (a value edit's spin buddy is kind 9)
    std::vector<uint16_t> Dialogs;   // template ids of the dialogs that use it
};
