// A picture on the stage: a sheet's frame or a file. It serves as sprite and as nine-slice panel alike.
#pragma once

#include "Engine/widgets/Widget.h"

namespace engine {

class Image : public Widget {
public:
    Image() = default;
    explicit Image(std::string_view picture) { set_picture(picture); }
    explicit Image(Picture picture) { set_picture(std::move(picture)); }

    // Keeps the children, and takes the picture's size at once unless the image has been given one. An
    // empty name takes the picture away.
    Image& set_picture(std::string_view name);
    Image& set_picture(Picture picture);
    const Picture& picture() const { return _picture; }

    // Mirrors the picture alone, not the children.
    Image& set_flip(Flip flip);
    Flip flip() const { return _flip; }

    std::string shown_picture() const override { return _picture_name; }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<Image>(*this); }
    virtual void onPictureChanged() {}
    void draw(DrawList& list, const DrawState& state) override;

private:
    Image& _show(Picture picture, std::string name);

    Picture _picture;
    std::string _picture_name;
    Flip _flip;
};

}  // namespace engine
