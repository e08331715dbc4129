package com.norvane.framework.nativeplugin;

/** The native plugin's haptic calls, made from C++ as static methods. */
public final class HapticActivityListener {
    private HapticActivityListener() {}

    /** One pulse of {@code milliseconds} (at least 1) at {@code amplitude} (1 to 255). */
    public static void vibrate(int milliseconds, int amplitude) {
        if (milliseconds < 1 || amplitude < 1 || amplitude > 255)
            throw new IllegalArgumentException(
                    "vibrate(" + milliseconds + ", " + amplitude + "): a pulse lasts at least 1 ms at amplitude 1 to 255");
        Devices.current().vibrate(milliseconds, amplitude);
    }

    public static void hapticCancel() {
        Devices.current().cancelVibration();
    }

    public static boolean hapticSupported() {
        return Devices.current().hasVibrator();
    }
}
