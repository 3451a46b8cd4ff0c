#ifndef LOOM_TYPES_H
#define LOOM_TYPES_H

// Band kinds of a report page, codes as held in memory.
enum class BandType : int {
    Unknown = -1,
    ReportTitle = 0,
    PageHeader = 1,
    DataGroupHeader = 2,
    MasterHeader = 3,
    MasterData = 4,
    MasterFooter = 5,
    DataGroupFooter = 6,
    ReportSummary = 7,
    PageFooter = 8
};

// Field kinds, codes as held in memory.
enum class FieldType : int {
    Label = 0,
    LabelImage = 1,
    TextRich = 2,
    Image = 3,
    Diagram = 4,
    Reactangle = 5,
    RoundedReactangle = 6,
    Circle = 7,
    Triangle = 8,
    Rhombus = 9,
    Line = 10,
    Barcode = 11
};

// Results of a field's conditional formatting, in the order the field asks for them.
enum class HighlightKind : int {
    Bold = 0,
    Italic = 1,
    Underline = 2,
    Strikeout = 3,
    FontColor = 4,
    BackgroundColor = 5
};

#endif
