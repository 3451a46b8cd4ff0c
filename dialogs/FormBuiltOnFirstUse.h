#ifndef FORMBUILTONFIRSTUSE_H
#define FORMBUILTONFIRSTUSE_H

// A dialog that exists from the program's start and builds its form and panels when first needed:
// at its first load or showing. Until then it holds no widgets, and what the engine sends it finds
// nothing to update.
class FormBuiltOnFirstUse
{
public:
    virtual ~FormBuiltOnFirstUse() = default;

    // Builds the form, once.
    void EnsureBuilt()
    {
        if (built)
            return;
        built = true;
        BuildForm();
    }
    bool IsBuilt() const { return built; }

protected:
    virtual void BuildForm() = 0;

private:
    bool built = false;
};

#endif
