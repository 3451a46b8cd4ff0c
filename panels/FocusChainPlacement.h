#ifndef FOCUSCHAINPLACEMENT_H
#define FOCUSCHAINPLACEMENT_H

class QWidget;

// A widget made after its window joins the end of the window's focus chain. A panel that an
// editor makes when first needed belongs where it would have been made with the editor: after the
// editor's own fields and the panels made before it.
class FocusChainPlacement
{
public:
    static void AfterOwnFields(QWidget *owner, QWidget *panel);
};

#endif
