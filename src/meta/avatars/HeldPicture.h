#pragma once

#include <string>

namespace zelkor {

class RawImage;

/// A view's hold on one picture of the avatars' remote folder. The view releases it when it goes.
class HeldPicture {
public:
    /// These let go of the picture before. The image keeps what it shows until the new one arrives, if it does.
    void ShowAvatar(const std::string& avatar, RawImage& image) { Show(avatar + ".png", image); }
    void ShowCover(const std::string& collection, RawImage& image) { Show(collection + "_cover.jpg", image); }
    void Release();

private:
    void Show(const std::string& wanted, RawImage& image);

    std::string fileName;
};

} // namespace zelkor
